/*
 * Converts requests to and from their wire form: a big-endian body length, then topic and data,
 * each closed by a zero byte. The decoder works on a growing buffer and changes neither request
 * nor used unless a whole valid request stands at its front.
 */
#include "app/ipc/ipc_request.h"

namespace {

constexpr int ipcBitsPerByte = 8;
constexpr uint32_t ipcByteMask = 0xff;

}  // namespace

bool encodeIPCRequest(const TIPCRequest& request, std::string& out)
{
    if (request.topic.size() > ipcMaxTopicSize || request.data.size() > ipcMaxDataSize) return false;
    // A zero inside either text would shift the boundary the decoder looks for.
    if (request.topic.find('\0') != std::string::npos || request.data.find('\0') != std::string::npos) return false;
    // The 2 counts the closing zeros: topic "a" with data "bc" makes a body of 5 bytes.
    const auto bodySize = static_cast<uint32_t>(request.topic.size() + request.data.size() + 2);
    out.clear();
    for (int shift = static_cast<int>(ipcHeaderSize - 1) * ipcBitsPerByte; shift >= 0; shift -= ipcBitsPerByte) {
        out += static_cast<char>((bodySize >> shift) & ipcByteMask);
    }
    out += request.topic;
    out += '\0';
    out += request.data;
    out += '\0';
    return true;
}

TIPCDecodeResult decodeIPCRequest(const std::string& buffer, TIPCRequest& request, size_t& used)
{
    if (buffer.size() < ipcHeaderSize) return idrIncomplete;
    uint32_t bodySize = 0;
    for (size_t i = 0; i < ipcHeaderSize; i++) {
        // Without the cast, a byte above 0x7f could be sign-extended and overwrite the higher
        // bits.
        bodySize = (bodySize << ipcBitsPerByte) | (static_cast<unsigned char>(buffer[i]));
    }
    // Judged from the length alone, so the caller need not gather a body that will be refused.
    if (bodySize > ipcMaxBodySize) return idrOversized;
    if (buffer.size() < ipcHeaderSize + bodySize) return idrIncomplete;
    const std::string body = buffer.substr(ipcHeaderSize, bodySize);
    // Exactly two zeros, the second one closing the body.
    const size_t topicEnd = body.find('\0');
    if (body.empty() || body.back() != '\0' || topicEnd + 1 >= body.size() ||
        body.find('\0', topicEnd + 1) != body.size() - 1) {
        return idrMalformed;
    }
    if (topicEnd > ipcMaxTopicSize || body.size() - topicEnd - 2 > ipcMaxDataSize) return idrOversized;
    request.topic = body.substr(0, topicEnd);
    // In the 5-byte example topicEnd is 1, so the data starts at 2 and is 5 - 1 - 2 = 2 bytes
    // long.
    request.data = body.substr(topicEnd + 1, body.size() - topicEnd - 2);
    used = ipcHeaderSize + bodySize;
    return idrComplete;
}
