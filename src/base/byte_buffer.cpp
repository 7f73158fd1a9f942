#include "base/byte_buffer.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include <sys/stat.h>

#include "base/logger.h"
#include "base/replace_file.h"
#include "base/wide_string.h"

TByteBuffer::TByteBuffer(const TByteBuffer& other)
{
    *this = other;
}

TByteBuffer& TByteBuffer::operator=(const TByteBuffer& other)
{
    if (this != &other) {
        setSize(other.size);
        if (size > 0) {
            std::memcpy(data, other.data, size);
        }
    }
    return *this;
}

TByteBuffer::~TByteBuffer()
{
    std::free(data);
}

void TByteBuffer::setSize(int n)
{
    if (n == size) {
        return;
    }
    if (n <= 0) {
        std::free(data);
        data = nullptr;
        size = 0;
        return;
    }
    void* block = std::realloc(data, static_cast<size_t>(n));
    if (!block) {
        throw std::bad_alloc();
    }
    data = static_cast<unsigned char*>(block);
    size = n;
}

void TByteBuffer::writeAt(const void* source, int offset, int n)
{
    if (offset < 0 || n <= 0 || offset > size - n) {
        return;
    }
    std::memcpy(data + offset, source, n);
}

bool TByteBuffer::loadFromFile(const TWideString& fileName)
{
    setSize(0);
    const std::string name = fileName.toUTF8();
    struct stat info {};
    if (::stat(name.c_str(), &info) != 0 || info.st_size == 0) {
        return true;
    }
    if (info.st_size > INT_MAX - 1) {
        if (logAdmits(logLevelError)) {
            logMsg(nullptr, logLevelError, "File \"%s\" is too large.", name.c_str());
        }
        return false;
    }
    std::FILE* file = std::fopen(name.c_str(), "rb");
    if (!file) {
        return false;
    }
    setSize(static_cast<int>(info.st_size));
    const size_t got = std::fread(data, 1, static_cast<size_t>(size), file);
    std::fclose(file);
    return got == static_cast<size_t>(size);
}

bool TByteBuffer::saveToFile(const TWideString& fileName) const
{
    if (fileName.isEmpty()) {
        return false;
    }
    return replaceFileContents(fileName.toUTF8(), [this](std::FILE* file) {
        return size <= 0 || std::fwrite(data, 1, static_cast<size_t>(size), file) == static_cast<size_t>(size);
    });
}
