// What the payment routes share with those of the security flows and with tests.
#pragma once

#include "standin/Request.h"

namespace standin {

// The request with the fields inside its envelope. Each key opens one envelope, and only its own student's.
[[nodiscard]] Request openEnvelope(const Request &request);

// Takes coins away when the amount is negative. The balance stays a whole number of cents.
void addCoins(Student &student, double amount);

// The coin account's memory: `service.state<Till>()`.
struct Till {
    struct Key {
        int accountId = 0;
        QByteArray bytes;
    };

    int lastKeyId = 0;
    std::map<int, Key> unusedKeys;
    std::vector<Value> opened;          // the content of every envelope, oldest first
    std::set<std::pair<int, int>> paid; // account id and lesson id
};

} // namespace standin
