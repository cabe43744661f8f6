// The chat of the live classes, for the routes, the scripted class and tests.
#pragma once

#include "platform/data/Value.h"
#include "standin/school/School.h"

namespace standin {

class Service;

// Both reach everyone who has booked the lesson and is online, except the sender.
void sayInClass(Service &service, int lessonId, const Person &sender, const QString &text);
// Stores the picture, and gives its path in the chat-picture folder.
QString showInClass(Service &service, int lessonId, const Person &sender, const QByteArray &jpeg);

} // namespace standin
