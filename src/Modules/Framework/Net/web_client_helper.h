// WebClientHelper: the publisher code's way to talk HTTP. Each call ends in one callback on the main thread.
#pragma once

#include <string>

#include "Modules/Foundation/Net/http_result.h"
#include "engine/base/callback.h"

namespace HX::Framework::Net::WebClientHelper {

// The text is the body; for NetworkError, which covers silence and every status from 400 on, it is the reason.
using OnResponse = Callback<void(Foundation::Net::HttpResult code, const std::string& text)>;

// Past every cache.
void Get(std::string url, OnResponse onResponse);
void Post(std::string url, std::string postData, OnResponse onResponse);

}  // namespace HX::Framework::Net::WebClientHelper
