from .hana import *
