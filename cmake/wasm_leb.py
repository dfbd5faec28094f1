"""The LEB128 numbers a WebAssembly binary counts and sizes its parts in, read and written alike by the
browser build's post-link steps."""


def ReadLeb(data, at):
    """The unsigned number at `at`, and where the next part starts."""
    value = shift = 0
    while True:
        byte = data[at]
        at += 1
        value |= (byte & 0x7F) << shift
        shift += 7
        if byte < 0x80:
            return value, at


def Leb(value):
    """The unsigned number's bytes."""
    out = bytearray()
    while True:
        byte = value & 0x7F
        value >>= 7
        if value:
            out.append(byte | 0x80)
        else:
            out.append(byte)
            return bytes(out)
