// Protected members of a specialised base reached from a subclass; local members of the
// class reached in another object of the same class.
module zv_prot_spec;
  class account #(type AMT = int);
    protected AMT balance;
    local int pin = 1234;
    protected function void credit(AMT a);
      balance += a;
    endfunction
    function bit same_pin(account #(AMT) other);
      return pin == other.pin;
    endfunction
  endclass

  class savings extends account #(longint);
    protected static int opened;
    function new();
      opened++;
      credit(100);
      this.balance *= 2;
    endfunction
    function longint peek();
      return balance + super.balance;
    endfunction
  endclass

  savings s1 = new(), s2 = new();
  initial $display("%0d %0d", s1.peek(), s1.same_pin(s2));
endmodule
