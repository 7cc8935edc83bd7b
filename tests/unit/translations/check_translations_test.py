#!/usr/bin/env python3
"""scripts/check-translations on copies of the Linguist files, brought up to date with the
code and filled in: it passes them whole, and names each kind of fault put into one."""
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
CHECK = os.path.join(ROOT, "scripts", "check-translations")
UPDATE = os.path.join(ROOT, "scripts", "update-translations")


def fill(path):
    """Every message translated (with its own English text, as a stand-in)."""
    tree = ElementTree.parse(path)
    for message in tree.getroot().iter("message"):
        translation = message.find("translation")
        translation.attrib.pop("type", None)
        source = message.findtext("source")
        if message.get("numerus") == "yes":
            for form in list(translation):
                translation.remove(form)
            for _ in range(2):
                ElementTree.SubElement(translation, "numerusform").text = source
        else:
            translation.text = source
    tree.write(path, encoding="utf-8", xml_declaration=True)


def first(tree, numerus=False):
    for message in tree.getroot().iter("message"):
        if (message.get("numerus") == "yes") == numerus:
            return message
    raise AssertionError("no message")


def unfinished(tree):
    translation = first(tree).find("translation")
    translation.set("type", "unfinished")


def emptyPluralForm(tree):
    first(tree, numerus=True).find("translation").find("numerusform").text = ""


def vanished(tree):
    first(tree).find("translation").set("type", "vanished")


def missing(tree):
    for context in tree.getroot().iter("context"):
        message = context.find("message")
        context.remove(message)
        return


def notInCode(tree):
    context = ElementTree.SubElement(tree.getroot(), "context")
    ElementTree.SubElement(context, "name").text = "NoSuchPage"
    message = ElementTree.SubElement(context, "message")
    ElementTree.SubElement(message, "source").text = "A text no page shows"
    ElementTree.SubElement(message, "translation").text = "Ein Text"


CASES = [
    # name, change to ombrel_de.ts, what the check must say
    ("complete", None, None),
    ("unfinished text", unfinished, "ombrel_de.ts: unfinished:"),
    ("empty plural form", emptyPluralForm, "ombrel_de.ts: unfinished:"),
    ("vanished text", vanished, "ombrel_de.ts: vanished:"),
    ("text missing from the file", missing, "ombrel_de.ts: not in the file yet"),
    ("text the code no longer has", notInCode, "ombrel_de.ts: no longer in the code"),
]


def main():
    failures = []
    for name, change, expected in CASES:
        with tempfile.TemporaryDirectory() as folder:
            for language in ("de", "fr"):
                shutil.copy(os.path.join(ROOT, "translations", f"ombrel_{language}.ts"), folder)
            subprocess.run([UPDATE, "--in", folder], check=True)
            files = [os.path.join(folder, f"ombrel_{language}.ts") for language in ("de", "fr")]
            for path in files:
                fill(path)
            if change is not None:
                tree = ElementTree.parse(files[0])
                change(tree)
                tree.write(files[0], encoding="utf-8", xml_declaration=True)
            result = subprocess.run([sys.executable, CHECK, *files], capture_output=True, text=True)
            said = result.stdout + result.stderr
            if expected is None and result.returncode != 0:
                failures.append(f"{name}: refused a complete file:\n{said}")
            elif expected is not None and (result.returncode == 0 or expected not in said):
                failures.append(f"{name}: expected a failure saying \"{expected}\", got {result.returncode}:\n{said}")
            elif expected is not None and "ombrel_fr.ts" in said:
                failures.append(f"{name}: blamed the untouched French file:\n{said}")
    for failure in failures:
        print("FAIL: " + failure)
    print(f"{len(CASES) - len(failures)} of {len(CASES)} cases as expected")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
