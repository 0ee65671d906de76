// An untyped mailbox carrying values of several types, read back by peek, try_get and get
// into variables of the types put, and the counts in between.
class r44_mu_msg;
  int id;
endclass
module r44_mu_top;
  mailbox box = new();
  int i;
  string s;
  r44_mu_msg m;
  bit [7:0] b;
  int n;
  initial begin
    r44_mu_msg put_m = new();
    box.put(5);
    box.put("five");
    box.put(put_m);
    void'(box.try_put(8'hff));
    n = box.num();
    box.get(i);
    box.peek(s);
    if (box.try_get(s) > 0) n--;
    box.get(m);
    if (box.try_peek(b)) box.get(b);
  end
endmodule
