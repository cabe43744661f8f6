// The chat-picture folder, for tests that let a classmate show a picture.
#pragma once

#include <QString>

namespace standin {

class Service;

// Gives the picture's path, as a message carries it.
QString storeChatPicture(Service &service, const QByteArray &jpeg);

} // namespace standin
