/*
 * Holds the fixed table that ties a face's code to its picture, and looks codes up in it. The
 * picker walks the table in order, while the history asks pathOf whether a text is a face.
 */
#include "classroom/chat/Faces.h"

#include <algorithm>

namespace {

// The file part "1kx" becomes "/res/global/face/im_expres_1kx.png".
Faces::Face face(const QString &code, const QString &file) {
    return {code, "/res/global/face/im_expres_" + file + ".png"};
}

} // namespace

// Built on the first call and kept, so the reference stays valid. Reordering the entries moves
// faces in the picker; changing a code makes messages that carry the old one show as plain text.
const QList<Faces::Face> &Faces::all() {
    static const QList<Face> faces = {
        face("[开心]", "1kx"),  face("[满意]", "2my"),    face("[得意]", "3dy"),     face("[赞1]", "4z"),
        face("[认真]", "5rz"),  face("[疑惑]", "6yh"),    face("[难过]", "7ng"),     face("[亲亲1]", "8kiss"),
        face("[安慰]", "9aw"),  face("[胜利]", "10sl"),   face("[不爽]", "11bs"),    face("[生气]", "12sq"),
        face("[害羞]", "13hx"), face("[无语]", "14wy"),   face("[大哭]", "15dk"),    face("[不屑]", "16bx"),
        face("[阴险]", "17yx"), face("[晕]", "18yun"),    face("[生闷气]", "19smq"), face("[花痴]", "20hc"),
        face("[怀疑]", "21hy"), face("[做鬼脸]", "22gl"), face("[好色]", "23hs"),    face("[目瞪口呆]", "24mdkd"),
        face("[闭嘴]", "25bz"), face("[陶醉]", "26tz"),   face("[冷]", "27leng"),    face("[酣睡]", "28hs"),
        face("[感冒]", "29gm"), face("[酷]", "30ku"),     face("[思考]", "31sk"),    face("[生病]", "32sb"),
        face("[中毒]", "33zd"), face("[醉酒]", "34zj"),   face("[亲亲2]", "35kiss"), face("[再见]", "36bye"),
        face("[加油]", "37jy"), face("[嘘]", "38xu"),     face("[无聊]", "39wl"),    face("[赞2]", "40zan"),
    };
    return faces;
}

// Compares the whole text, so "[开心]" finds its picture, but "[开心]!" or two codes in a row do not.
QString Faces::pathOf(const QString &text) {
    const auto found = std::ranges::find(all(), text, &Face::txt);
    return found == all().end() ? QString() : found->path;
}
