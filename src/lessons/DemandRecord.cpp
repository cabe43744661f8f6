/*
 * Turns the record's raw price into a finite number, 0 where it is not one, and into text.
 */
#include "lessons/DemandRecord.h"

#include "core/base/LanguageManager.h"

#include <cmath>

double DemandRecord::price() const {
    const double price = _record["price"].toNumber();
    return std::isfinite(price) ? price : 0;
}

QString DemandRecord::priceText() const {
    return price() == 0 ? LanguageManager::getString("global_free") : "￥" + QString::number(price(), 'f', 2);
}
