// The map's fragment stage: the texture tinted by the vertex colour, with a soft light wash that
// rises toward the top of the texture.
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

uniform float u_flood;

void main()
{
    vec4 c = texture2D(CC_Texture0, v_texCoord) * v_fragmentColor;
    float wash = u_flood * (1.0 - v_texCoord.y);
    gl_FragColor = vec4(mix(c.rgb, vec3(1.0), wash * 0.25), c.a);
}
