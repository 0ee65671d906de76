// Enum methods written without parentheses, enums as associative keys, arithmetic on enum
// values into an int, inside and case over enum names, and a loop over every name.
module zv_enp_top;
  typedef enum {A=1, B=2, C=4} e_t;
  e_t e;
  e_t arr [e_t];
  int i;
  string s;
  initial begin
    e = e.first;
    e = e.next;
    i = e.num;
    s = e.name;
    foreach (arr[k]) s = k.name();
    e = e_t'(e + 1);
    i = e;
    i = e + B;
    if (e inside {A, [B:C]}) i++;
    case (e) A, B: i--; C: ; endcase
    for (e_t x = x.first; x <= x.last; x = x.next) begin if (x == x.last) break; end
    $display("%s %0d %s", e.name(), e.num(), arr.first(e) ? "y" : "n");
  end
endmodule
