// The base of what the system, not the app, puts on the screen. It dims and covers the whole stage, the input lock
// too, takes the back key, and is laid out 1080 units wide whatever the screen's shape.
#pragma once

#include "platform/display/TextField.h"

class SystemDialog : public Node {
public:
    void open();

protected:
    static constexpr QRgb kTextColor = 0x212121;
    static constexpr QRgb kSoftTextColor = 0x616161;

    SystemDialog();

    // The back key was pressed, or the dimmed area tapped.
    virtual void dismiss() {}

    [[nodiscard]] QSizeF area() const { return _area; }
    static Ref<TextField> addLabel(Node &parent, const QString &text, const TextFormat &format);
    // A touch area with a caption in its middle.
    static void addButton(Node &parent, const QRectF &box, const QString &caption, const TextFormat &format,
                          Callback<> tapped);

private:
    void onKey(KeyEvent &key);

    QSizeF _area;
};
