#pragma once
// TByteBuffer: a plain block of bytes for whole files and decoded data
// (embedded data files, archive entries, images).
class TWideString;

class TByteBuffer {
public:
    unsigned char* data = nullptr;  // null while empty
    int size = 0;

    TByteBuffer() = default;
    TByteBuffer(const TByteBuffer& other);
    TByteBuffer& operator=(const TByteBuffer& other);
    ~TByteBuffer();

    // Resizes the block; n <= 0 frees it. New bytes are undefined.
    void setSize(int n);
    // Copies n bytes to the offset when they fit inside the block; otherwise nothing.
    void writeAt(const void* source, int offset, int n);
    // Reads a whole file. A missing or empty file gives an empty block and true;
    // a file too large for the block is refused with an error line.
    bool loadFromFile(const TWideString& fileName);
    // Writes the whole block (through a temporary file renamed over the target).
    bool saveToFile(const TWideString& fileName) const;
};
