// The settings that point the app at a stand-in. The telephone numbers are not in service.
#include "standin/Service.h"

namespace standin {

// Keys have the form "section/name", which settingsFile() takes apart at the first slash. The map
// keeps them sorted, so the names of one section come out next to each other, whatever their order
// in this list.
QMap<QString, QString> Service::settings() const {
    const QString host = "127.0.0.1";
    const auto port = QString::number(httpPort());
    return {
        {"service/host", host},
        {"service/http_port", port},
        {"service/link_port", QString::number(linkPort())},
        {"service/web_api_host", host + ':' + port},
        {"service/sign_on_secret", sample::signOnSecret},
        {"contact/hotline", "400-000-0000"},
        {"contact/company_phone", "010-00000000"},
        {"contact/questionnaire_url", url("/web/questionnaire")},
        {"guest/account", sample::guestAccount},
        {"guest/token", sample::guestToken},
        {"partner/search_host", host},
        {"partner/search_port", port},
        {"partner/sign_on_url", url("/partner/signOn")},
        {"partner/sign_on_secret", sample::partnerSecret},
        {"share/download_page_url", url("/web/download")},
        {"share/picture_port", port},
        {"share/picture_prefix", "/share"},
    };
}

QString Service::settingsFile() const {
    QString text;
    QString openSection;
    const auto all = settings();
    for (const auto &[name, value] : all.asKeyValueRange()) {
        // std::exchange stores the new section and hands back the previous one, so a header is
        // written just where the section changes. "contact/company_phone" writes "[contact]",
        // "contact/hotline" after it writes none, and "guest/account" opens "[guest]".
        if (const auto section = name.section('/', 0, 0); section != std::exchange(openSection, section))
            text += QString("[%1]\n").arg(section);
        // Both values go in with one arg() call, so a "%1" or "%2" inside a value is not taken for
        // a placeholder.
        text += QString("%1=%2\n").arg(name.section('/', 1), value);
    }
    return text;
}

} // namespace standin
