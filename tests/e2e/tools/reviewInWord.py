#!/usr/bin/python3
"""An editor's pass over a returned manuscript: LibreOffice, driven headless over UNO, records
an insertion and a deletion with track changes on and saves as Word; a comment is then added to
the saved document's XML, as LibreOffice's headless build here stops on any comment (adding one,
or loading a document that holds one).

usage: reviewInWord.py IN.docx OUT.docx PROFILE_DIR PORT
"""
import re
import subprocess
import zipfile
import sys
import time

import uno
from com.sun.star.beans import PropertyValue


def prop(name, value):
    p = PropertyValue()
    p.Name = name
    p.Value = value
    return p


def find(doc, text):
    sd = doc.createSearchDescriptor()
    sd.SearchString = text
    found = doc.findFirst(sd)
    if found is None:
        raise SystemExit(f"text not found: {text}")
    return found


def main():
    src, dst, profile, port = sys.argv[1:5]
    office = subprocess.Popen(
        [
            "soffice",
            "--headless",
            "--invisible",
            "--norestore",
            "--nologo",
            f"-env:UserInstallation={uno.systemPathToFileUrl(profile)}",
            f"--accept=socket,host=127.0.0.1,port={port};urp;",
        ],
        stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL,
    )
    try:
        local = uno.getComponentContext()
        resolver = local.ServiceManager.createInstanceWithContext(
            "com.sun.star.bridge.UnoUrlResolver", local
        )
        ctx = None
        for _ in range(200):
            try:
                ctx = resolver.resolve(
                    f"uno:socket,host=127.0.0.1,port={port};urp;StarOffice.ComponentContext"
                )
                break
            except Exception:
                time.sleep(0.25)
        if ctx is None:
            raise SystemExit("LibreOffice did not start")
        smgr = ctx.ServiceManager
        # The name Word-style revisions are recorded under.
        cfg = smgr.createInstanceWithContext(
            "com.sun.star.configuration.ConfigurationProvider", ctx
        )
        user = cfg.createInstanceWithArguments(
            "com.sun.star.configuration.ConfigurationUpdateAccess",
            (prop("nodepath", "/org.openoffice.UserProfile/Data"),),
        )
        user.setPropertyValue("givenname", "Eve")
        user.setPropertyValue("sn", "Editor")
        user.commitChanges()

        desktop = smgr.createInstanceWithContext("com.sun.star.frame.Desktop", ctx)
        doc = desktop.loadComponentFromURL(
            uno.systemPathToFileUrl(src), "_blank", 0, (prop("Hidden", True),)
        )
        doc.RecordChanges = True
        late = find(doc, "came in late")
        late.getText().insertString(late.getEnd(), " and slow", False)
        find(doc, "thick and cold, ").setString("")
        doc.storeToURL(uno.systemPathToFileUrl(dst), (prop("FilterName", "MS Word 2007 XML"),))
        doc.close(True)
        add_comment(dst, "nobody waiting", "Who was expected?", "Eve Editor")
    finally:
        try:
            desktop.terminate()
        except Exception:
            pass
        time.sleep(0.5)
        office.terminate()
        office.wait(10)


W = 'xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"'


def add_comment(path, text, comment, author):
    """Anchors `comment` on the run holding `text`, as Word writes one."""
    with zipfile.ZipFile(path) as z:
        parts = {n: z.read(n) for n in z.namelist()}
    body = parts["word/document.xml"].decode("utf-8")
    at = body.index(text)
    start = max(body.rfind("<w:r>", 0, at), body.rfind("<w:r ", 0, at))
    end = body.index("</w:r>", at) + len("</w:r>")
    body = (
        body[:start]
        + '<w:commentRangeStart w:id="900"/>'
        + body[start:end]
        + '<w:commentRangeEnd w:id="900"/><w:r><w:commentReference w:id="900"/></w:r>'
        + body[end:]
    )
    parts["word/document.xml"] = body.encode("utf-8")
    parts["word/comments.xml"] = (
        f'<?xml version="1.0" encoding="UTF-8"?><w:comments {W}>'
        f'<w:comment w:id="900" w:author="{author}" w:date="2026-01-02T10:00:00Z">'
        f"<w:p><w:r><w:t>{comment}</w:t></w:r></w:p></w:comment></w:comments>"
    ).encode("utf-8")
    rels = parts["word/_rels/document.xml.rels"].decode("utf-8")
    rels = rels.replace(
        "</Relationships>",
        '<Relationship Id="rIdReview1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/comments" Target="comments.xml"/></Relationships>',
    )
    parts["word/_rels/document.xml.rels"] = rels.encode("utf-8")
    types = parts["[Content_Types].xml"].decode("utf-8")
    types = re.sub(
        "</Types>",
        '<Override PartName="/word/comments.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.comments+xml"/></Types>',
        types,
    )
    parts["[Content_Types].xml"] = types.encode("utf-8")
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        for name, data in parts.items():
            z.writestr(name, data)


if __name__ == "__main__":
    main()
