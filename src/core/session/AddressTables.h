// The names of China's provinces, cities and districts by their six-digit division codes: `ProvinceData`, `CityData`
// and `DistrictData`, three tables that differ only in their columns.
#pragma once

#include <QHash>
#include <QStringList>

namespace AddressTables {

struct Columns {
    int count;
    int code;
    int name;
};

// Lines end in CR LF and hold quoted fields between commas. A line with another number of fields is skipped.
[[nodiscard]] QList<QStringList> parseRows(const QString &csv, int fieldCount);

template <Columns columns>
class Table {
public:
    // Merges the rows into the table.
    static void setData(const QString &csv) {
        for (const auto &row : parseRows(csv, columns.count))
            _names[row[columns.code]] = row[columns.name];
    }
    // "--" for an unknown code.
    [[nodiscard]] static QString getNameById(const QString &code) { return _names.value(code, "--"); }
    static void cearCache() { _names.clear(); }

private:
    static inline QHash<QString, QString> _names;
};

// Reads the three shipped files into their tables.
void load();

} // namespace AddressTables

using ProvinceData = AddressTables::Table<AddressTables::Columns{.count = 2, .code = 0, .name = 1}>;
using CityData =
    AddressTables::Table<AddressTables::Columns{.count = 3, .code = 1, .name = 2}>; // after the province's code
using DistrictData =
    AddressTables::Table<AddressTables::Columns{.count = 3, .code = 0, .name = 1}>; // before the city's code
