// What the chat says to the service. A message joins the student's own chat only when it has really been sent.
#pragma once

#include "platform/events/Owner.h"

#include <QImage>

namespace ChatService {

// `page` is the page that the classroom shows, from 1.
void sendText(const QString &text, int page);
void sendPicture(const QByteArray &jpeg, int page);
void sendHand(bool raised);

// Whether a path that came with a message names a file below the chat-picture folder, and nothing else.
[[nodiscard]] bool isPlainPath(const QString &path);
// Calls back only with a picture. A path that is not plain is not asked for.
void fetchPicture(const QString &path, const Callback<QImage> &done);

} // namespace ChatService
