from ..women.hana import *
