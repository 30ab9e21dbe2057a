// One exchange with the auth centre or the bind centre: a record out, a record back.
#pragma once

#include <string>

#include "Modules/Foundation/Net/http_result.h"
#include "Modules/Framework/Utilities/json_helper.h"
#include "engine/base/routine.h"

namespace HX::GameModel {

// `apiName` begins with a slash.
namespace AuthCenter::AuthCenterUtil {
std::string GetAuthCenterApiURL(std::string_view apiName);
}
namespace BindCenter::BindCenterUtil {
std::string GetBindCenterApiURL(std::string_view apiName);
}

// Fills `answer`, which must outlive the routine. A body that is not that record gives Exception. Failures are logged.
Task<Foundation::Net::HttpResult> PostJson(std::string url, std::string json, Value answer);
std::string DescribeHttpFailure(Foundation::Net::HttpResult result);

template <class Response>
struct CentreAnswer {
  bool Arrived() const { return result == Foundation::Net::HttpResult::OK; }

  Foundation::Net::HttpResult result{};
  Response body;
};

template <class Response, class Request>
Task<CentreAnswer<Response>> PostToCentre(std::string (*urlOf)(std::string_view), Request request) {
  CentreAnswer<Response> answer;
  answer.result = co_await PostJson(urlOf(Request::kApi), Framework::Utilities::JsonHelper::ToJson(request),
                                    Value::Of(answer.body));
  co_return answer;
}

template <class Response, class Request>
Task<CentreAnswer<Response>> PostToAuthCentre(Request request) {
  return PostToCentre<Response>(&AuthCenter::AuthCenterUtil::GetAuthCenterApiURL, std::move(request));
}

template <class Response, class Request>
Task<CentreAnswer<Response>> PostToBindCentre(Request request) {
  return PostToCentre<Response>(&BindCenter::BindCenterUtil::GetBindCenterApiURL, std::move(request));
}

}  // namespace HX::GameModel
