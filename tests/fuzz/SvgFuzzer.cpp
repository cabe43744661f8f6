// Whatever passes the checks passes them again and names no file. Random bytes are hardly ever XML, so most of them
// stand for a piece of markup.
#include "platform/media/SafeSvg.h"

#include <QByteArrayList>

extern "C" int LLVMFuzzerTestOneInput(const char *data, size_t size) {
    static const QByteArrayList pieces =
        QByteArray("<g |<use |<image |<text |<linearGradient |<style>|<script>|</g>|</text>|</style>|</script>|>|/>|'|"
                   "id='a' |id='b' |x:id='b' |href='#a' |x:href='#b' |href='file' |x:href='data:;base64,|fill='|"
                   "style='|url(|@import |font-family:|<![CDATA[|]]>|<!--|-->|&#|;")
            .split('|');
    QByteArray source = "<svg xmlns:x='http://www.w3.org/1999/xlink'>";
    for (const uchar byte : QByteArrayView(data, qsizetype(size)))
        source += byte < 128 ? pieces[byte % pieces.size()] : QByteArray(1, char(byte - 128));

    const auto copy = safeSvg(source + "</svg>");
    if (copy && (!safeSvg(*copy) || copy->contains(":href=\"file") || copy->contains(" href=\"file")))
        std::abort();
    return 0;
}
