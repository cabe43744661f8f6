/*
 * Answers the media server's notices about new streams and lists them for later reading. The
 * handler only checks a notice and stores nothing: publications() reads the same fields again from
 * the requests that the service has kept. Both go through publicationOf(), so they cannot disagree
 * about a field.
 */
#include "standin/classroom/MediaNotices.h"

#include "standin/Service.h"

#include <QUrlQuery>

namespace standin {
namespace {

const QStringList kPublishTypes = {"live", "record", "append"};

Publication publicationOf(const Request &request) {
    const QUrlQuery form(QString::fromUtf8(request.bytes()));
    // The body is parsed like a query: "app=class&name=r_104&type=live" gives "class", "r_104" and
    // "live". A missing field reads as empty, which the checks in hearPublisher() turn down.
    const auto field = [&](const QString &name) { return form.queryItemValue(name, QUrl::FullyDecoded); };
    return {.application = field("app"), .name = field("name"), .type = field("type")};
}

// Any answer but a success would turn the publisher away.
Reply hearPublisher(const Request &request) {
    const auto publication = publicationOf(request);
    if (QUrlQuery(QString::fromUtf8(request.bytes())).queryItemValue("call") != "publish")
        refuse(R"(the notice is not of a "publish")");
    if (publication.name.isEmpty() || !kPublishTypes.contains(publication.type))
        refuse("the notice lacks the stream's name or a known type");
    return {};
}

} // namespace

void addMediaNoticeRoute(Service &service) {
    service.any(kPublishNotices, hearPublisher);
}

std::vector<Publication> publications(const Service &service) {
    std::vector<Publication> found;
    for (const auto &request : service.requests(kPublishNotices))
        found.push_back(publicationOf(request));
    return found;
}

} // namespace standin
