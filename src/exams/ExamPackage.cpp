/*
 * Locates, deletes and unpacks the stored archive of one paper in one layout. The path is built
 * from the stem, so each method that touches storage asks `hasSafeName` first.
 */
#include "exams/ExamPackage.h"

#include "platform/data/Zip.h"
#include "platform/device/Storage.h"

#include <ranges>

namespace {

constexpr int kMostEntries = 999;
constexpr int kEntryDigits = 4;

QString fileOf(const ExamPackage &package) {
    return "examRes/" + package.name() + ".zip";
}

} // namespace

bool ExamPackage::hasSafeName() const {
    return Storage::isPlainName(stem);
}

QString ExamPackage::name() const {
    return layout == Layout::Phone ? stem : stem + "_1";
}

bool ExamPackage::isStored() const {
    return hasSafeName() && Storage::exists(fileOf(*this));
}

void ExamPackage::remove() const {
    if (hasSafeName())
        Storage::remove(fileOf(*this));
}

bool ExamPackage::readInto(const QuestionList &questions) const {
    const auto archive = hasSafeName() ? Storage::read(fileOf(*this)) : std::nullopt;
    const auto entries = archive ? Zip::read(*archive) : std::nullopt;
    if (!entries) {
        // A file that could not be read goes the same way as one that is no archive.
        remove();
        return false;
    }
    for (const auto &question : questions | std::views::take(kMostEntries)) {
        // Index 0 looks for "0001." and index 11 for "0012.". The dot keeps a longer number from
        // matching.
        const auto prefix = QString::number(question->index + 1).rightJustified(kEntryDigits, '0') + '.';
        // The keys are sorted, so the first key not below the prefix is the match if there is one,
        // whatever follows the dot. Without a match the question keeps its bytes.
        if (const auto entry = entries->lowerBound(prefix); entry != entries->end() && entry.key().startsWith(prefix))
            (layout == Layout::Phone ? question->dataClip : question->dataClip_pad) = entry.value();
    }
    return true;
}
