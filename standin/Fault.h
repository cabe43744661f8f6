// A way for the service to go wrong on demand: `service.failNext("1101", Fault::drop())`.
#pragma once

#include "platform/events/Clock.h"
#include "standin/Reply.h"

namespace standin {

struct Fault {
    enum class Kind { None, Answer, Delay, Hang, Drop, LoseReply, ExpireSession };

    // These answer in the route's place, so the school stays as it was.
    [[nodiscard]] static Fault answer(Reply reply) { return {.kind = Kind::Answer, .reply = std::move(reply)}; }
    [[nodiscard]] static Fault refuse(int status = 500) { return answer(Reply::error(status)); }
    [[nodiscard]] static Fault garble() { return answer(Reply::text(R"({"retCode":"SUCC<html>)")); }
    [[nodiscard]] static Fault empty() { return answer({}); }
    // Cuts the connection in the middle of a reply.
    [[nodiscard]] static Fault drop() { return {.kind = Kind::Drop}; }
    // Ends every session: this request, and each later one with an old token, is answered with `action` 5000.
    [[nodiscard]] static Fault expireSession() { return {.kind = Kind::ExpireSession}; }

    // Serves the request, then cuts the connection: the school has changed and the app cannot know.
    [[nodiscard]] static Fault loseReply() { return {.kind = Kind::LoseReply}; }
    // Lets a request pass, so that the fault queued after this one meets a later request.
    [[nodiscard]] static Fault none() { return {.kind = Kind::None}; }

    // These serve the request later: once the app's clock has moved on so far, or at `Service::release`.
    [[nodiscard]] static Fault delay(Duration by) { return {.kind = Kind::Delay, .duration = by}; }
    [[nodiscard]] static Fault hang() { return {.kind = Kind::Hang}; }
    // The same, and every other request that comes while this one is held is cut off at once.
    [[nodiscard]] static Fault hangAlone() { return {.kind = Kind::Hang, .isAlone = true}; }

    Kind kind;
    Reply reply;
    Duration duration{};
    bool isAlone = false;
};

} // namespace standin
