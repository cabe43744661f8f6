// A full-width settings row: a title on the left; on the right a value, a head picture, an arrow or a radio mark.
//
//     add<SetListBox>(title, SetListOptions{.value = name, .topLine = true, .onTap = {this, &Screen::editName}});
#pragma once

#include "platform/display/Picture.h"
#include "widgets/BaseText.h"

enum class SetListStyle {
    Plain,    // a grey value
    Radio,    // a large title and a mark that the screen sets; no arrow
    Editable, // a dark value
};

struct SetListOptions {
    std::optional<QString> value;
    bool topLine = false;
    Callback<> onTap;  // gives the row its arrow and its press colour
    bool arrow = true; // off: the tap leads to no other screen
    SetListStyle style = SetListStyle::Plain;
    qreal height = 150;
    std::optional<QString> headAccount; // shows this account's cached head picture
    QString icon;                       // a picture before the title
};

class SetListBox : public Node {
public:
    explicit SetListBox(const QString &title, const SetListOptions &options = {});

    // Each does nothing on a row of another kind.
    void reSetVal(const QString &value);
    // Shows the picture that is now cached for the account, or else the fallback.
    void changeHeadImg(const QImage &fallback = {});
    void setChose() { setMark(true); }
    void setUnChose() { setMark(false); }
    [[nodiscard]] bool getStauts() const { return _chosen; }

private:
    void addTitle(const QString &title);
    void addValue();
    void showValue(const QString &value);
    void respondToTaps();
    Ref<Picture> addAtRight(const QString &picturePath, qreal margin);
    void placeAtRight(Node &node, qreal margin) const;
    void setMark(bool chosen);
    void draw(bool pressed);

    SetListOptions _options;
    Ref<BaseText> _value;
    Ref<Picture> _head;
    Ref<Picture> _mark;
    bool _chosen = false;
};
