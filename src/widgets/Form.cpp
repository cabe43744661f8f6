/*
 * Reports only the first failed check in the order of the list, with its message and its box.
 */
#include "widgets/Form.h"

#include "core/base/LanguageManager.h"
#include "widgets/PopMessageManager.h"

bool Form::check(std::initializer_list<Check> checks, Blame blame) {
    // The caller has worked out every `passes` before this runs, so a later condition cannot rely
    // on an earlier one having held.
    const auto *failed = std::ranges::find(checks, false, &Check::passes);
    if (failed == checks.end())
        return true;
    PopMessageManager::addMessage(LanguageManager::getString(failed->messageKey));
    if (failed->box && blame == Blame::Focus)
        failed->box->focus();
    else if (failed->box)
        failed->box->setBorderChose();
    return false;
}
