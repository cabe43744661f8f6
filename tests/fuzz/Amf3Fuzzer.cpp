// Whatever decodes can be walked and written again, and what is written decodes.
#include "platform/data/Amf3.h"
#include "platform/data/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const char *data, size_t size) {
    const auto value = Amf3::decode({data, qsizetype(size)});
    if (value && (Json::text(*value).isEmpty() || !Amf3::decode(Amf3::encode(*value))))
        std::abort();
    return 0;
}
