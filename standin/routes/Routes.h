// Each feature has one file of routes in this folder, with one function that adds them.
#pragma once

namespace standin {

class Service;

void addRoutes(Service &service);

// Hint flags, head and answer pictures, the link's login and heartbeat
void addCoreRoutes(Service &service);

// Account, security and payment
void addAccountRoutes(Service &service);
void addPaymentRoutes(Service &service);
void addWalletPages(Service &service);
void addSecurityRoutes(Service &service);

// Exams
void addExamRoutes(Service &service);

// Lessons and booking
void addLessonRoutes(Service &service);
void addBookingRoutes(Service &service);

// The classroom
void addClassroomRoutes(Service &service);
void addChatRoutes(Service &service);

// Review and replay
void addReviewRoutes(Service &service);

// On-demand lessons
void addDemandDetailRoutes(Service &service);
void addDemandListRoutes(Service &service);

// Teachers
void addTeacherRoutes(Service &service);

// The personal centre
void addPersonalRoutes(Service &service);

} // namespace standin
