#!/usr/bin/env python3
"""Writes the planner page as one HTML file: the template with its style
sheet, the compiled planner's script and WebAssembly, and the page's own
script (its modules bundled by esbuild), all inline, under a
Content-Security-Policy that allows exactly these scripts and this style
sheet (by their hashes) and the WebAssembly, and no connection or outside
resource.

    assemble-page.py --template T --style S --module M.js --wasm M.wasm --script PAGE.js --output PAGE
"""
import argparse
import base64
import hashlib
import pathlib
import re


def digest(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode()).digest()).decode() + "'"


def main():
    parser = argparse.ArgumentParser()
    for option in ("template", "style", "module", "wasm", "script", "output"):
        parser.add_argument("--" + option, required=True, type=pathlib.Path)
    args = parser.parse_args()

    style = args.style.read_text()
    module = args.module.read_text()
    script = args.script.read_text()
    policy = "; ".join([
        "default-src 'none'",
        f"script-src {digest(module)} {digest(script)} 'wasm-unsafe-eval'",
        f"style-src {digest(style)}",
        "base-uri 'none'",
        "form-action 'none'",
    ])
    wasm = base64.b64encode(args.wasm.read_bytes()).decode()
    values = {"POLICY": policy, "STYLE": style, "WASM": wasm, "MODULE": module, "SCRIPT": script}
    if any("</script" in text.lower() for text in (module, script)):
        raise SystemExit("a script holds </script, which would end its element")
    template = args.template.read_text()
    for name in values:
        if template.count("@" + name + "@") != 1:
            raise SystemExit(f"{args.template}: @{name}@ must stand once")
    page = re.sub("@(" + "|".join(values) + ")@", lambda match: values[match.group(1)], template)
    args.output.write_text(page)


if __name__ == "__main__":
    main()
