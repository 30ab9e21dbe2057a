// The viewing of a story movie. It changes nothing, but names a movie of the tables.
#include "data/mst/mst_general.h"
#include "sandbox/frame/call.h"

namespace sandbox {
namespace {

void OnPlayVideo(Call& call, const PlayVideoRequest& request, PlayVideoResponse&) {
  Require(call.server.master.Find(&MstMovieData::movieId, request.video_id) != nullptr, "找不到這部影片");
}
SERVE(PlayVideo);

}  // namespace
}  // namespace sandbox
