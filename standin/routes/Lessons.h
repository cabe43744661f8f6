// The adverts that the service offers, for a test to change: `service.state<Adverts>()`.
#pragma once

#include "platform/data/Value.h"

namespace standin {

class Service;

struct Adverts {
    // The first leads to a web page, the second to the partner's sign-on page, and the third nowhere.
    explicit Adverts(Service &service);

    int version = 7;
    Value entries = Value::list(); // {id, url, link}
};

} // namespace standin
