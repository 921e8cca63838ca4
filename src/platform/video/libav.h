// The functions of FFmpeg's libraries that the game uses. They are loaded with a video instead of being linked: they
// pull in over a hundred other libraries, which would delay every start by about 80 ms. Once a film has been decoded
// they hold some twenty megabytes of their own, so they are unloaded again when the game returns its free memory.
#pragma once

#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace bawl::platform {

class Libav {
  // Converts to the pointer type of whichever function it initialises.
  struct Symbol {
    void* address;
    template <class Function>
    operator Function*() const {
      return reinterpret_cast<Function*>(address);
    }
  };

  struct Libraries {
    Libraries();
    ~Libraries();
    Libraries(const Libraries&) = delete;
    Libraries& operator=(const Libraries&) = delete;
    void* format;
    void* scale;
  };

  Libav();
  Symbol Find(const char* name) const;

  Libraries libraries_;  // First, so that it is loaded before the functions are looked up and unloaded after.

 public:
  // The libraries, loaded unless they are already. Throws PlatformError when they are not installed.
  static std::shared_ptr<const Libav> Load();
  // Unloads them, or leaves them to go with the last video that still holds them. Unloading stops its thread for about
  // a frame, so it waits for a moment when a pause goes unseen, instead of coming with the end of every video.
  static void UnloadUnused();

  decltype(&av_log_set_level) setLogLevel = Find("av_log_set_level");
  decltype(&av_find_input_format) findInputFormat = Find("av_find_input_format");
  decltype(&avformat_open_input) openInput = Find("avformat_open_input");
  decltype(&avformat_close_input) closeInput = Find("avformat_close_input");
  decltype(&av_read_frame) readPacket = Find("av_read_frame");
  decltype(&av_seek_frame) seek = Find("av_seek_frame");

  decltype(&avcodec_find_decoder) findDecoder = Find("avcodec_find_decoder");
  decltype(&avcodec_alloc_context3) allocDecoder = Find("avcodec_alloc_context3");
  decltype(&avcodec_free_context) freeDecoder = Find("avcodec_free_context");
  decltype(&avcodec_parameters_to_context) configureDecoder = Find("avcodec_parameters_to_context");
  decltype(&avcodec_open2) openDecoder = Find("avcodec_open2");
  decltype(&avcodec_send_packet) sendPacket = Find("avcodec_send_packet");
  decltype(&avcodec_receive_frame) receiveFrame = Find("avcodec_receive_frame");
  decltype(&avcodec_flush_buffers) flushDecoder = Find("avcodec_flush_buffers");

  decltype(&av_packet_alloc) allocPacket = Find("av_packet_alloc");
  decltype(&av_packet_unref) emptyPacket = Find("av_packet_unref");
  decltype(&av_packet_free) freePacket = Find("av_packet_free");
  decltype(&av_frame_alloc) allocFrame = Find("av_frame_alloc");
  decltype(&av_frame_free) freeFrame = Find("av_frame_free");

  decltype(&sws_getCachedContext) getScaler = Find("sws_getCachedContext");
  decltype(&sws_getCoefficients) colorMatrix = Find("sws_getCoefficients");
  decltype(&sws_setColorspaceDetails) setColorMatrix = Find("sws_setColorspaceDetails");
  decltype(&sws_scale) scale = Find("sws_scale");
  decltype(&sws_freeContext) freeScaler = Find("sws_freeContext");

  decltype(&swr_alloc) allocResampler = Find("swr_alloc");
  decltype(&swr_convert_frame) resample = Find("swr_convert_frame");
  decltype(&swr_free) freeResampler = Find("swr_free");
};

}  // namespace bawl::platform
