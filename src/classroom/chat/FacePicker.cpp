/*
 * Lays the faces out on one wide node, page beside page, and lets a Scroll move it sideways by
 * whole pages. A tapped cell raises FACE_CLICK on that node, so a single listener serves the cells
 * and hands the code to the owner's callback. When a page turn ends, the dots are drawn anew.
 */
#include "classroom/chat/FacePicker.h"

#include "classroom/chat/IMFaceBox.h"
#include "core/base/CommDisplay.h"
#include "core/base/StyleConfig.h"
#include "widgets/Scroll.h"

namespace {

constexpr qreal kHeight = 298;
constexpr qreal kPageHeight = 250;
constexpr int kColumns = 8;
constexpr int kPerPage = 2 * kColumns;
constexpr qreal kColumnStep = 149;
constexpr qreal kDotRadius = 7;
constexpr qreal kDotStep = 25;

// Rounds up, so a last page may be partly filled: 40 faces at 16 a page give 55 / 16 = 3 pages.
int pageCount() {
    return (int(Faces::all().size()) + kPerPage - 1) / kPerPage;
}

// Index 27 is on page 1, in row 11 / 8 = 1 and column 3, so x is kWidth + 447 and y is 121.
QPointF cellPosition(int index) {
    const int page = index / kPerPage;
    const int row = index % kPerPage / kColumns;
    return {page * ChatBox::kWidth + index % kColumns * kColumnStep, 1 + row * IMFaceBox::kSize.height()};
}

} // namespace

FacePicker::FacePicker(const Callback<const QString &> &onFace) : ChatBox(kHeight) {
    const auto pages = make<Node>();
    pages->graphics().hitRect({0, 0, pageCount() * kWidth - 1, kPageHeight});
    for (int index = 0; const auto &face : Faces::all())
        pages->addAt<IMFaceBox>(cellPosition(index++), face);
    pages->on(IMFaceBox::FACE_CLICK, this, [onFace](const Value &face) { onFace(face["txt"].toText()); });

    const auto scroll = add<Scroll>();
    scroll->setSize(kWidth, kPageHeight);
    scroll->pageScrollingEnabled = true;
    scroll->_canScrollToY = false;
    scroll->setViewPort(pages);
    scroll->on(Scroll::EFFECT_END, this, [this, scroll = scroll.get()] { showPage(scroll->page()); });

    // Starts half the row's length left of the middle: three dots span 50, so the first is centred
    // at (kWidth - 50) / 2.
    _dots = Comm::keepAspect(addAt({(kWidth - (pageCount() - 1) * kDotStep) / 2, kPageHeight}));
    showPage(0);
}

void FacePicker::showPage(int page) {
    _dots->graphics().clear();
    for (int dot = 0; dot < pageCount(); ++dot)
        _dots->graphics().fillCircle({dot * kDotStep, 0}, kDotRadius, dot == page ? StyleConfig::C3 : StyleConfig::C14);
}
