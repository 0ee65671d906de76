// Class and interface-class handles in inside sets, case items, logical operators, conditions,
// the conditional operator with null, and equality with chandles and events.
class r44_e8_c; int v; endclass
interface class r44_e8_i; endclass
class r44_e8_d extends r44_e8_c implements r44_e8_i; endclass
module r44_e8_m;
  r44_e8_c a, b, h;
  r44_e8_d d;
  r44_e8_i ii;
  chandle ch;
  event ev;
  string s;
  int n;
  initial begin
    a = new(); d = new(); h = d; ii = d;
    if (h inside {a, b}) n++;
    case (h) a: n++; b, null: n--; default: ; endcase
    if (h && a) n++;
    if (!h || a == null) n--;
    n = h ? 1 : 0;
    if (h == d) n++;
    if (d != h) n++;
    if (ii == d) n++;
    if (ii != null && ch == null && ev != null) n++;
    h = (n > 0) ? a : d;
    h = n ? null : d;
    if (h === a || h !== b) n++;
    s = h == null ? "null" : "obj";
  end
endmodule
