/*
 * Filters lessons by a piece of text, and describes the panel for a list without rows, whose
 * button runs `goToLessons`.
 */
#include "classroom/OwnLessonList.h"

#include "core/base/LanguageManager.h"
#include "core/shell/NavManager.h"
#include "widgets/SearchBar.h"

namespace {

constexpr qreal kPictureTop = 345;

// The search text is shared through `SearchBar`, so it is emptied before the tab is opened.
void goToLessons() {
    SearchBar::searchTxt.clear();
    NavManager::ShowNav();
    NavManager::menu().tap(Tab::Lessons);
}

} // namespace

// An empty text matches every lesson. Any other must occur unbroken in a single field: it is not
// split into words.
bool OwnLessonList::matches(const LessonRecord &lesson, const QString &text) {
    return text.isEmpty() || lesson.teacherName().contains(text) || lesson.teacherMemberId().contains(text)
           || lesson.name().contains(text);
}

EmptyOptions OwnLessonList::emptyPanel(bool hasLessons, const QString &buttonKey) {
    const auto *textKey = hasLessons ? "MyPointLessonViewNullLessonTxt1" : "OrderLessonInfoViewNullLessonTxt";
    return {.text = LanguageManager::getString(textKey),
            .top = kPictureTop,
            .buttonText = LanguageManager::getString(buttonKey),
            .onButton = {Owner::forever(), goToLessons}};
}
