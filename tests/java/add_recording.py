"""Copies CommonFunction.java, making each public method report to Recorder before it runs."""

import re
import sys
from pathlib import Path

METHOD = re.compile(r"public (?:static )?(?P<result>\w+) (?P<name>\w+)\((?P<parameters>[^)]*)\) \{")

# How a method gives the answer that a test has set for it.
RETURNS = {
    "void": "return;",
    "boolean": "return Boolean.parseBoolean(answer);",
    "long": "return Long.parseLong(answer);",
    "String": 'return answer.equals("null") ? null : answer;',
    "CommonFunction": "return null;",
}


def with_recording(method):
    names = [parameter.split()[-1] for parameter in method["parameters"].split(",") if parameter]
    arguments = ", ".join([f'"{method["name"]}"', *names])
    give_answer = RETURNS[method["result"]]
    return f"{method[0]} String answer = Recorder.record({arguments}); if (answer != null) {give_answer}"


source, target = map(Path, sys.argv[1:])
target.write_text(METHOD.sub(with_recording, source.read_text("utf-8")), "utf-8")
