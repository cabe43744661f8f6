// Turns downloaded bytes into pictures. Decoding ends later on the loop; bytes that are no picture give nothing.
#pragma once

#include "platform/events/Owner.h"

#include <QImage>

namespace Comm {

struct HeadInfo {
    QString account;
    int sex = 0; // 0 is male
};

// Stores a head picture in `HeadData`, then hands it to `done` at its own size. Empty bytes store the default head of
// that sex at once, unannounced.
void loadByteToBitmapdata(const QByteArray &bytes, const HeadInfo &info, Callback<QImage> done = {});

void loadByteToBitmapdataPic(const QByteArray &bytes, Callback<QImage> done);

} // namespace Comm
