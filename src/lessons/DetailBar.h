// The bar at the bottom of a detail screen: tools, each a picture above a label, from the left, and the main button in
// the rest of the width. It places itself.
//
//     const auto bar = add<DetailBar>();
//     bar->addShare(540, {this, [this] { DetailBar::share(name, account, sex); }});
//     bar->setMainButton(label, {this, &Screen::book});
#pragma once

#include "core/base/qorin.h"
#include "widgets/BaseBtn.h"

class BarTool final : public Node {
public:
    // The label stands `labelGap` below the picture.
    BarTool(qreal width, const QString &picturePath, QString label, qreal labelGap = 5);

    void setLook(const QString &picturePath, QRgb labelColor);

private:
    QRectF _area;
    QString _label;
    qreal _labelGap;
};

class DetailBar final : public Node {
public:
    static constexpr qreal kHeight = 140;
    static constexpr qreal kTop = qorin::AppHeight - kHeight;

    DetailBar();

    // Opens the share menu for a lesson or a teacher, with the teacher's picture on the card.
    static void share(const QString &title, const QString &teacherAccount, int teacherSex);

    Ref<BarTool> addTool(qreal width, const QString &picturePath, const QString &label, const Callback<> &onTap,
                         qreal labelGap = 5);
    void addShare(qreal width, const Callback<> &onTap);
    // Comes after the tools, and replaces the former main button.
    Ref<BaseBtn> setMainButton(const QString &label, const Callback<> &onTap, QRgb color = StyleConfig::C1);

private:
    qreal _toolsWidth = 0;
    Ref<BaseBtn> _mainButton;
};
