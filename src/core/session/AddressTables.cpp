#include "core/session/AddressTables.h"

#include "platform/device/Resources.h"

#include <QDebug>

namespace {

void removeFirstQuote(QString &field) {
    if (const auto at = field.indexOf('"'); at >= 0)
        field.remove(at, 1);
}

QString shippedTable(const QString &path) {
    const auto bytes = Resources::read(path);
    if (!bytes)
        qWarning() << "Could not load the address table" << path;
    return QString::fromUtf8(bytes.value_or(QByteArray()));
}

} // namespace

QList<QStringList> AddressTables::parseRows(const QString &csv, int fieldCount) {
    QList<QStringList> rows;
    for (const auto &line : csv.split("\r\n")) {
        auto fields = line.split(',');
        if (fields.size() != fieldCount)
            continue;
        for (auto &field : fields) {
            removeFirstQuote(field);
            removeFirstQuote(field);
        }
        rows.append(fields);
    }
    return rows;
}

void AddressTables::load() {
    ProvinceData::setData(shippedTable("/res/address/province_info_tbl.csv"));
    CityData::setData(shippedTable("/res/address/city_info_tbl.csv"));
    DistrictData::setData(shippedTable("/res/address/district_info_tbl.csv"));
}
