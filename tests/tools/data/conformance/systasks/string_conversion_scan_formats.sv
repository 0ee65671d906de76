// String conversion and scanning: $sscanf with several conversions into mixed targets, the
// string methods that convert numbers back and forth, and $sformatf with padding and widths.
module r44_sc2_top;
  string line = "id=42 v=3.5 h=1f name=core0", name, out;
  int id, items;
  real v;
  logic [7:0] h;
  initial begin
    items = $sscanf(line, "id=%d v=%f h=%h name=%s", id, v, h, name);
    out.itoa(id);
    out = {out, ":", $sformatf("%08.3f|%-6s|%6d|%0b", v, name, id, h)};
    out.hextoa(h);
    out.realtoa(v * 2);
    line = "77";
    id = out.len() + line.atoi() + line.atohex() + line.atooct();
    line = "101";
    id += line.atobin();
    line = "2.25";
    v = line.atoreal();
  end
endmodule
