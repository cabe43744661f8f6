#include "platform/display/Clip.h"

#include "platform/display/Picture.h"
#include "platform/display/RasterCache.h"
#include "platform/display/TextLayout.h"
#include "platform/events/Async.h"
#include "platform/media/Images.h"
#include "platform/media/SafeSvg.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {

constexpr int kLongestSide = 32'000;
constexpr int kDefaultFontSize = 16;

// One of the two, or neither.
struct Content {
    QImage picture;
    QByteArray svg;
};

Content readContent(const QByteArray &bytes) {
    if (const auto svg = safeSvg(bytes))
        return {.svg = *svg};
    return {.picture = Images::decode(bytes)};
}

QFont defaultFont() {
    QFont font = globalFont(kDefaultFontSize);
    font.setPointSize(kDefaultFontSize); // Qt SVG reads the point size as the drawing's units
    return font;
}

// Drawn anew for each scale, so that it is always sharp, and then only copied while it moves.
class Drawing final : public Node {
public:
    explicit Drawing(const QByteArray &svg) : _renderer(svg), _size(_renderer.defaultSize()) {
        // A paper keeps all its clips, but only those on show need their pixels. A page turn moves a clip from one
        // parent to another, hence the wait.
        on(RemovedFromStage, this, [this] { post({this, &Drawing::dropUnusedPixels}); });
    }

    [[nodiscard]] bool isValid() const {
        return _renderer.isValid() && !_size.isEmpty() && std::max(_size.width(), _size.height()) <= kLongestSide;
    }

protected:
    [[nodiscard]] std::optional<QRectF> contentBounds() const override { return QRectF({}, _size); }

    void paintContent(QPainter &painter) override {
        const QRectF area({}, _size);
        _cache.paint(painter, area, [&](QPainter &target) {
            target.setFont(defaultFont());
            _renderer.render(&target, area);
        });
    }

private:
    void dropUnusedPixels() {
        if (!onStage())
            _cache.clear();
    }

    QSvgRenderer _renderer;
    QSize _size;
    RasterCache _cache;
};

Ref<Node> nodeFor(const Content &content) {
    if (content.svg.isEmpty())
        return content.picture.isNull() ? nullptr : make<Picture>(content.picture);
    const auto drawing = make<Drawing>(content.svg);
    return drawing->isValid() ? drawing : nullptr;
}

} // namespace

void Clip::load(QByteArray bytes, Callback<Ref<Clip>> done) {
    const auto build = [done = std::move(done)](const Content &content) {
        const auto node = done ? nodeFor(content) : nullptr;
        if (!node)
            return done(nullptr);
        const auto clip = make<Clip>();
        clip->_naturalSize = clip->addChild(node)->localBounds().size();
        done(clip);
    };
    runInBackground([bytes = std::move(bytes)] { return readContent(bytes); },
                    Callback<Content>(Owner::forever(), build));
}

Clip::Clip() {
    setChildrenTakeInput(false);
}

void Clip::scaleToWidth(qreal width) {
    if (!_naturalSize.isEmpty())
        setScale(width / _naturalSize.width());
}
