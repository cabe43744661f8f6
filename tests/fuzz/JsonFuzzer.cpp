// Whatever parses is written as a text that parses to the same again.
#include "platform/data/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const char *data, size_t size) {
    if (const auto value = Json::parse(QByteArray(data, qsizetype(size)))) {
        const auto text = Json::text(*value);
        if (Json::text(Json::parse(text).value()) != text)
            std::abort();
    }
    return 0;
}
