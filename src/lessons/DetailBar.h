// The bar at the bottom of a detail screen: tools, each a picture above a label, from the left, and the main button in
// the rest of the width. It places itself.
//
//     const auto bar = add<DetailBar>(DetailBarOptions{.height = 139, .lineWidth = 1});
//     bar->addShare(540, {this, [this] { DetailBar::share(name, account, sex); }});
//     bar->setMainButton(label, {this, &Screen::book});
#pragma once

#include "core/base/qorin.h"
#include "widgets/BaseBtn.h"

#include <optional>

class BarTool final : public Node {
public:
    // The label stands `labelGap` below the picture. Without a fill of its own the bar's ground shows through.
    BarTool(QSizeF size, const QString &picturePath, QString label, qreal labelGap = 5,
            std::optional<QRgb> fill = std::nullopt);

    void setLook(const QString &picturePath, QRgb labelColor);

private:
    QRectF _area;
    QString _label;
    qreal _labelGap;
};

struct DetailBarOptions {
    qreal height = 140;
    bool ground = true; // C6 under the tools, with a C5 line along the top
    qreal lineWidth = 2;
    std::optional<qreal> mainButtonLeft; // by default the main button comes right after the tools
};

class DetailBar final : public Node {
public:
    static constexpr qreal kHeight = 140;
    static constexpr qreal kTop = qorin::AppHeight - kHeight;

    explicit DetailBar(const DetailBarOptions &options = {});

    // Opens the share menu for a lesson or a teacher, with the teacher's picture on the card.
    static void share(const QString &title, const QString &teacherAccount, int teacherSex);

    Ref<BarTool> addTool(qreal width, const QString &picturePath, const QString &label, const Callback<> &onTap,
                         qreal labelGap = 5, std::optional<QRgb> fill = std::nullopt);
    void addShare(qreal width, const Callback<> &onTap, std::optional<QRgb> fill = std::nullopt);
    // Replaces the former main button, and reaches to the right end.
    Ref<BaseBtn> setMainButton(const QString &label, const Callback<> &onTap, QRgb color = StyleConfig::C1);

private:
    DetailBarOptions _options;
    qreal _toolsWidth = 0;
    Ref<BaseBtn> _mainButton;
};
