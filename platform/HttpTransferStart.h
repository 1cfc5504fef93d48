#pragma once

#include "platform/HttpClient.h"

#include <memory>
#include <string>
#include <utility>

namespace platform {

// How every port's get() begins: a new transfer that holds the handler and
// the answer's tag and address, limited to the settings' body size.
template <class Transfer>
std::unique_ptr<Transfer> NewHttpTransfer(const std::string& url, const std::string& tag, HttpHandler handler,
                                          const HttpSettings& settings)
{
    auto t = std::make_unique<Transfer>();
    t->handler = std::move(handler);
    t->response.tag = tag;
    t->response.url = url;
    t->maxBodyBytes = settings.maxBodyBytes;
    return t;
}

}  // namespace platform
