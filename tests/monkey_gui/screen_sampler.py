"""Reads the pixels of a part of an X screen many times a second, to see what a person sees
between two settled states (a page gone blank while the next one loads)."""
import ctypes
import ctypes.util


class _Funcs(ctypes.Structure):
    _fields_ = [("create_image", ctypes.c_void_p), ("destroy_image", ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p)),
                ("get_pixel", ctypes.c_void_p), ("put_pixel", ctypes.c_void_p), ("sub_image", ctypes.c_void_p),
                ("add_pixel", ctypes.c_void_p)]


class _Image(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int), ("format", ctypes.c_int),
                ("data", ctypes.POINTER(ctypes.c_ubyte)), ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int), ("red_mask", ctypes.c_ulong),
                ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong), ("obdata", ctypes.c_void_p), ("f", _Funcs)]


class ScreenSampler:
    ALL_PLANES = 0xFFFFFFFF
    Z_PIXMAP = 2

    def __init__(self, display):
        self.x = ctypes.CDLL(ctypes.util.find_library("X11"))
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XGetImage.restype = ctypes.POINTER(_Image)
        self.x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                     ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.d = self.x.XOpenDisplay(display.encode())
        if not self.d:
            raise RuntimeError("cannot open display %s" % display)
        self.root = self.x.XDefaultRootWindow(self.d)

    def white_share(self, rect, step=16):
        """The share of pure white among the pixels of rect (x, y, w, h), every step-th each way."""
        x, y, w, h = rect
        img = self.x.XGetImage(self.d, self.root, x, y, w, h, self.ALL_PLANES, self.Z_PIXMAP)
        if not img:
            return 0.0
        try:
            im = img.contents
            if im.bits_per_pixel != 32:
                return 0.0
            white = total = 0
            for row in range(0, h, step):
                base = row * im.bytes_per_line
                for col in range(0, w, step):
                    p = base + col * 4
                    total += 1
                    if im.data[p] == 255 and im.data[p + 1] == 255 and im.data[p + 2] == 255:
                        white += 1
            return white / total if total else 0.0
        finally:
            im.f.destroy_image(ctypes.cast(img, ctypes.c_void_p))

    def watch(self, rect, seconds):
        """The white share of rect sampled as often as it can be read for that long: a list of
        (seconds since the start, share)."""
        import time
        start = time.time()
        out = []
        while time.time() - start < seconds:
            out.append((time.time() - start, self.white_share(rect)))
        return out

    def close(self):
        if self.d:
            self.x.XCloseDisplay(self.d)
            self.d = None
