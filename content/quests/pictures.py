"""The pictures of the quest panels and the HUD's mission counter: one bold, outlined motif a quest,
on a soft shadow, 256 units square, in the hand of the first mission's crate."""

INK = "#3b2412"
SHADOW = '<ellipse cx="128" cy="218" rx="88" ry="16" fill="#1a1208" fill-opacity="0.35"/>'


def _svg(body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 256 256">{SHADOW}{body}</svg>'


def _g(body, width=7):
    return f'<g stroke="{INK}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round">{body}</g>'


MOTIFS = {
    "boar": _g(
        '<path d="M48 150 Q40 96 92 80 L176 78 Q220 86 214 140 Q210 180 170 190 L92 192 Q56 188 48 150 Z" fill="#8a5a3a"/>'
        '<path d="M196 118 Q236 124 230 150 Q222 168 198 160 Z" fill="#c88a6a"/>'
        '<circle cx="222" cy="142" r="4" fill="' + INK + '"/><circle cx="180" cy="112" r="7" fill="#fff"/>'
        '<path d="M200 160 Q214 186 196 196" fill="none" stroke="#efe6c8" stroke-width="9"/>'
        '<path d="M150 80 L160 52 L176 82 M120 80 L118 56 L140 80" fill="#6a4028"/>'
    ),
    "goblin": _g(
        '<path d="M72 110 Q70 60 128 56 Q186 60 184 110 L180 160 Q160 200 128 200 Q96 200 76 160 Z" fill="#6aa84a"/>'
        '<path d="M72 104 L20 84 L64 132 Z M184 104 L236 84 L192 132 Z" fill="#5a9a3a"/>'
        '<circle cx="104" cy="118" r="12" fill="#f8e860"/><circle cx="152" cy="118" r="12" fill="#f8e860"/>'
        '<path d="M100 162 Q128 180 156 162" fill="none"/><path d="M108 164 L112 178 L118 166 M140 166 L146 178 L150 164" fill="#fff"/>'
    ),
    "slime": _g(
        '<path d="M44 196 Q40 120 100 80 Q128 60 156 80 Q216 120 212 196 Z" fill="#5ac86a"/>'
        '<ellipse cx="100" cy="120" rx="14" ry="18" fill="#fff"/><ellipse cx="156" cy="120" rx="14" ry="18" fill="#fff"/>'
        '<circle cx="104" cy="124" r="7" fill="' + INK + '"/><circle cx="152" cy="124" r="7" fill="' + INK + '"/>'
        '<path d="M104 160 Q128 176 152 160" fill="none"/><path d="M84 92 Q96 80 110 84" fill="none" stroke="#c8ffc0" stroke-width="6"/>'
    ),
    "maggot": _g(
        "".join(
            f'<ellipse cx="{60 + 30 * i}" cy="{150 - 14 * (i % 2)}" rx="30" ry="34" fill="#e8d8a0"/>' for i in range(5)
        )
        + '<circle cx="190" cy="130" r="8" fill="'
        + INK
        + '"/><path d="M196 160 L220 170 L198 176" fill="#c85a3a"/>'
    ),
    "giant": _g(
        '<path d="M64 200 L64 120 Q64 76 104 72 L168 72 Q204 76 200 120 L200 200 Z" fill="#a07050"/>'
        '<path d="M88 72 L80 40 L112 60 L128 30 L144 60 L176 40 L168 72 Z" fill="#e6b448"/>'
        '<path d="M96 120 L120 126 M160 120 L136 126" fill="none" stroke-width="9"/>'
        '<path d="M92 160 Q128 190 164 160 Q160 200 128 204 Q96 200 92 160 Z" fill="#d8ccaa"/>'
    ),
    "crate": _g(
        '<path d="M52 92 L128 60 L204 92 L204 188 L128 222 L52 188 Z" fill="#b57a3e"/>'
        '<path d="M52 92 L128 124 L204 92 M128 124 L128 222" fill="none"/>'
        '<path d="M52 92 L128 124 L128 222 L52 188 Z" fill="#9a6331"/>'
    ),
    "log": _g(
        '<path d="M40 150 L170 90 Q196 80 206 104 Q214 130 190 142 L64 200 Q40 206 34 182 Q30 160 40 150 Z" fill="#8a5a2e"/>'
        '<ellipse cx="196" cy="116" rx="24" ry="28" fill="#d8a060" transform="rotate(-25 196 116)"/>'
        '<ellipse cx="196" cy="116" rx="10" ry="12" fill="none" transform="rotate(-25 196 116)"/>'
        '<path d="M30 120 L70 60 L96 98" fill="#4a8a3a"/>'
    ),
    "crystal": _g(
        '<path d="M128 30 L184 100 L160 200 L96 200 L72 100 Z" fill="#7ad8f0"/>'
        '<path d="M128 30 L128 200 M72 100 L184 100" fill="none" stroke="#3a7a9a" stroke-width="5"/>'
        '<path d="M100 70 L112 52" fill="none" stroke="#ffffff" stroke-width="8"/>'
    ),
    "boat": _g(
        '<path d="M30 150 L226 150 L196 196 L62 196 Z" fill="#8a5a2e"/>'
        '<path d="M128 150 L128 40" fill="none"/><path d="M132 46 L200 130 L132 130 Z" fill="#f4ead0"/>'
        '<path d="M20 206 Q60 194 100 206 Q140 218 180 206 Q210 196 236 206" fill="none" stroke="#3f9ab0" stroke-width="8"/>'
    ),
    "letter": _g(
        '<rect x="44" y="70" width="168" height="120" rx="8" fill="#f4ead0"/>'
        '<path d="M44 74 L128 140 L212 74" fill="none"/><circle cx="128" cy="140" r="18" fill="#c0392b"/>'
        '<path d="M70 170 L100 150 M186 170 L156 150" fill="none" stroke-width="5"/>'
    ),
    "cloud": _g(
        '<path d="M56 170 Q24 168 30 136 Q36 108 70 112 Q74 70 118 72 Q150 52 176 86 Q220 80 222 120 Q236 160 196 170 Z" fill="#7ac83a"/>'
        '<circle cx="96" cy="200" r="9" fill="#7ac83a"/><circle cx="150" cy="206" r="7" fill="#7ac83a"/>'
        '<path d="M100 124 Q116 112 132 124 M140 124 Q156 112 172 124" fill="none" stroke-width="6"/>'
    ),
    "stone": _g(
        '<path d="M60 200 L76 80 Q128 40 180 80 L196 200 Z" fill="#9a9aa4"/>'
        '<path d="M108 110 L148 110 M128 90 L128 150 M100 170 L156 170" fill="none" stroke="#40c0e0" stroke-width="8"/>'
        '<path d="M150 60 L136 120 L160 150" fill="none" stroke-width="5"/>'
    ),
    "trap": _g(
        '<path d="M40 190 Q128 150 216 190 Z" fill="#6a6a74"/>'
        '<path d="M60 186 L76 110 L92 180 L108 100 L124 176 L140 96 L156 176 L172 104 L188 180 L200 116 L210 188 Z" fill="#c8ccd4"/>'
    ),
    "relic": _g(
        '<path d="M80 196 L96 120 L160 120 L176 196 Z" fill="#c8a040"/>'
        '<ellipse cx="128" cy="120" rx="42" ry="14" fill="#e6c060"/>'
        '<path d="M108 106 Q128 40 148 106" fill="#e6c060"/><circle cx="128" cy="160" r="14" fill="#c0392b"/>'
    ),
    "hoard": _g(
        '<path d="M40 200 Q60 120 128 110 Q196 120 216 200 Z" fill="#e6b448"/>'
        + "".join(
            f'<ellipse cx="{x}" cy="{y}" rx="16" ry="7" fill="#f2d070"/>'
            for x, y in ((80, 170), (128, 140), (170, 168), (108, 190), (150, 194))
        )
        + '<path d="M150 110 L170 60 L190 110 Z" fill="#c0392b"/>'
    ),
    "swords": _g(
        '<path d="M60 60 L180 180 M196 60 L76 180" fill="none" stroke="#dde5ee" stroke-width="18"/>'
        '<path d="M60 60 L180 180 M196 60 L76 180" fill="none" stroke-width="4"/>'
        '<path d="M160 200 L200 160 M56 160 L96 200" fill="none" stroke="#c7842f" stroke-width="14"/>'
    ),
    "flag": _g(
        '<path d="M80 210 L80 40" fill="none" stroke-width="10"/><path d="M84 46 L200 70 L84 120 Z" fill="#c8402a"/>'
        '<circle cx="124" cy="80" r="14" fill="#efe6c8"/>'
    ),
    "bolt": _g('<path d="M150 30 L70 140 L124 140 L100 226 L190 104 L134 104 Z" fill="#f8e040"/>'),
    "plank": _g(
        '<path d="M40 110 L216 90 L220 150 L44 170 Z" fill="#a07040"/>'
        '<path d="M170 92 Q180 118 164 130 Q180 146 176 156" fill="#3a2a20"/>'
        '<path d="M70 140 L120 134 M90 120 L150 114" fill="none" stroke-width="4"/>'
    ),
    "mutant": _g(
        '<path d="M60 196 Q50 110 128 90 Q206 110 196 196 Z" fill="#9a4ac8"/>'
        '<circle cx="100" cy="130" r="16" fill="#c8ff60"/><circle cx="156" cy="126" r="10" fill="#c8ff60"/><circle cx="130" cy="158" r="8" fill="#c8ff60"/>'
        '<path d="M90 100 L70 60 M166 100 L190 56" fill="none" stroke-width="9"/>'
    ),
    "shield": _g(
        '<path d="M128 40 L200 70 Q200 170 128 214 Q56 170 56 70 Z" fill="#3a6ac8"/>'
        '<path d="M128 60 L128 196 M76 110 L180 110" fill="none" stroke="#e6b448" stroke-width="12"/>'
    ),
    "ring": _g(
        '<circle cx="128" cy="140" r="58" fill="none" stroke="#e6b448" stroke-width="22"/>'
        '<circle cx="128" cy="140" r="58" fill="none" stroke-width="4"/>'
        '<path d="M108 70 L128 40 L148 70 L128 92 Z" fill="#c0392b"/>'
    ),
    "mushroom": _g(
        '<path d="M110 200 L116 130 L140 130 L146 200 Z" fill="#efe4cc"/>'
        '<path d="M44 140 Q50 60 128 56 Q206 60 212 140 Z" fill="#d8432e"/>'
        '<circle cx="96" cy="104" r="12" fill="#fbf3e0"/><circle cx="150" cy="90" r="10" fill="#fbf3e0"/><circle cx="176" cy="120" r="8" fill="#fbf3e0"/>'
    ),
    "arrow": _g(
        '<path d="M40 210 L200 50" fill="none" stroke="#8a5a2e" stroke-width="10"/>'
        '<path d="M200 50 L170 56 L194 80 Z" fill="#7ac83a"/><path d="M40 210 L46 180 M40 210 L70 204 M56 194 L60 168 M56 194 L82 190" fill="none" stroke="#c8402a" stroke-width="8"/>'
    ),
    "flask": _g(
        '<path d="M108 50 L148 50 L148 96 Q206 124 196 178 Q186 214 128 214 Q70 214 60 178 Q50 124 108 96 Z" fill="#d9eef2"/>'
        '<path d="M66 160 Q128 140 190 160 Q188 206 128 206 Q68 206 66 160 Z" fill="#7ac83a"/>'
        '<circle cx="110" cy="176" r="8" fill="#c8ffc0"/><rect x="100" y="36" width="56" height="20" rx="6" fill="#8a5a2e"/>'
    ),
    "wanted": _g(
        '<rect x="56" y="40" width="144" height="176" rx="6" fill="#f4ead0"/>'
        '<path d="M96 120 Q96 80 128 78 Q160 80 160 120 L156 150 Q128 170 100 150 Z" fill="#6aa84a"/>'
        '<path d="M100 100 L156 100" fill="none" stroke="#e07a2a" stroke-width="8"/><path d="M80 190 L176 190" fill="none"/>'
    ),
    "crown": _g(
        '<path d="M48 180 L40 80 L92 130 L128 60 L164 130 L216 80 L208 180 Z" fill="#e6b448"/><circle cx="128" cy="150" r="14" fill="#5ac86a"/>'
    ),
    "skull": _g(
        '<path d="M60 130 Q56 50 128 48 Q200 50 196 130 Q194 160 172 168 L168 200 L88 200 L84 168 Q62 160 60 130 Z" fill="#efe6c8"/>'
        '<circle cx="100" cy="122" r="20" fill="' + INK + '"/><circle cx="156" cy="122" r="20" fill="' + INK + '"/>'
        '<path d="M112 200 L112 180 M128 200 L128 180 M144 200 L144 180" fill="none" stroke-width="5"/>'
    ),
    "key": _g(
        '<circle cx="84" cy="100" r="40" fill="none" stroke="#e6b448" stroke-width="20"/>'
        '<path d="M116 120 L210 200 M176 170 L196 150 M192 184 L210 166" fill="none" stroke="#e6b448" stroke-width="18"/>'
        '<circle cx="84" cy="100" r="40" fill="none" stroke-width="3"/>'
    ),
}


def picture(motif):
    return _svg(MOTIFS[motif])
