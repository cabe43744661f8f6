#include "standin/routes/Routes.h"

namespace standin {

void addRoutes(Service &service) {
    // The core
    addCoreRoutes(service);

    // Account, security and payment
    addAccountRoutes(service);
    addPaymentRoutes(service);
    addWalletPages(service);
    addSecurityRoutes(service);

    // Exams
    addExamRoutes(service);

    // Lessons and booking
    addLessonRoutes(service);
    addBookingRoutes(service);

    // The classroom
    addClassroomRoutes(service);
    addChatRoutes(service);

    // Review and replay
    addReviewRoutes(service);

    // On-demand lessons
    addDemandDetailRoutes(service);
    addDemandListRoutes(service);

    // Teachers
    addTeacherRoutes(service);

    // The personal centre
    addPersonalRoutes(service);
}

} // namespace standin
