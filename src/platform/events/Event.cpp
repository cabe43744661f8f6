/*
 * Builds the one-line log form of events, in which a payload shows only as null or hidden, never
 * its content.
 */
#include "platform/events/Event.h"

#include <array>

QString Event::toString() const {
    constexpr std::array kPhases{"capture", "target", "bubble"};
    return QString("type=%1 bubbles=%2 consumed=%3 phase=%4")
        .arg(_type, Value(_bubbles).toText(), Value(_consumed).toText(), kPhases.at(size_t(phase())));
}

QString ParamEvent::toString() const {
    return Event::toString() + (_data.isNil() ? " _data=null" : " _data=(hidden)");
}
