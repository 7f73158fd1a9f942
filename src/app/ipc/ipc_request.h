#pragma once
// One request of the single-instance channel as it travels between two copies
// of the program over their local socket: a topic and a data text. On the
// wire a request is a four-byte body length (most significant byte first)
// followed by the body: the topic in UTF-8, a zero byte, the data in UTF-8
// and a zero byte. Each request is answered by one byte, ipcReplyDone or
// ipcReplyRefused.
#include <cstddef>
#include <cstdint>
#include <string>

// The topic both sides name, and the data that asks to come to the front.
inline constexpr const char* ipcTopic = "Vornik-IPC-V1";
inline constexpr const char* ipcShowRequest = "::SHOW::";

// The longest topic and data a request may carry, terminating zeros not
// counted: a full path name fits; a body beyond them is refused unread.
inline constexpr size_t ipcMaxTopicSize = 64;
inline constexpr size_t ipcMaxDataSize = 4096;
inline constexpr size_t ipcMaxBodySize = ipcMaxTopicSize + ipcMaxDataSize + 2;
inline constexpr size_t ipcHeaderSize = 4;

inline constexpr char ipcReplyRefused = 0;
inline constexpr char ipcReplyDone = 1;

struct TIPCRequest {
    std::string topic;
    std::string data;
};

// What reading a request from the front of a buffer found.
enum TIPCDecodeResult : int {
    idrIncomplete = 0,   // more bytes are needed
    idrComplete = 1,     // a request was read
    idrOversized = 2,    // the announced body is larger than allowed
    idrMalformed = 3,    // the body is not topic, zero, data, zero
};

// The request's bytes on the wire; false (out untouched) when its topic or
// data is too long or holds a zero byte.
bool encodeIPCRequest(const TIPCRequest& request, std::string& out);

// Reads the request at the front of the buffer; on idrComplete, used gets the
// number of bytes it took. An oversized body is reported as soon as its
// length is there.
TIPCDecodeResult decodeIPCRequest(const std::string& buffer, TIPCRequest& request, size_t& used);
