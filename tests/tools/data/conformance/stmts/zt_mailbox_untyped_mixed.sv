// An untyped mailbox holding messages of different types: each taken into a variable of the
// type it was put as, try_get answering a negative number on a type mismatch.
module c46_mbox_any;
  mailbox box = new();
  initial begin
    int i;
    string s;
    bit [15:0] w;
    box.put(42);
    box.put("text");
    box.put(16'hbeef);
    box.get(i);
    if (box.try_get(i) < 0) box.get(s);
    box.peek(w);
    box.get(w);
    $display("%0d %s %h %0d", i, s, w, box.num());
  end
endmodule
