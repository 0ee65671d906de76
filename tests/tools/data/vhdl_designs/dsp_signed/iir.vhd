library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- First-order IIR low-pass: y += (x - y) >> SHIFT, with saturation.
entity iir_lp is
  generic (
    DATA_W    : integer := 12;
    SHIFT     : integer := 3;
    SATURATE  : boolean := true;
    NAME      : string  := "iir";
    OFFSET    : std_logic_vector(7 downto 0) := x"00"
  );
  port (
    clk  : in  std_logic;
    rst  : in  std_logic;
    x_in : in  std_logic_vector(DATA_W - 1 downto 0);
    y    : out std_logic_vector(DATA_W - 1 downto 0);
    ovf  : out std_logic
  );
end entity;

architecture rtl of iir_lp is
  constant ACC_W : integer := DATA_W + SHIFT + 1;
  constant MAXV  : signed(ACC_W - 1 downto 0) := shift_left(resize(to_signed(2 ** (DATA_W - 1) - 1, DATA_W + 1), ACC_W), SHIFT);
  constant MINV  : signed(ACC_W - 1 downto 0) := -MAXV;
  signal acc     : signed(ACC_W - 1 downto 0) := (others => '0');
  signal diff    : signed(ACC_W - 1 downto 0);
begin
  diff <= shift_left(resize(signed(x_in), ACC_W), SHIFT) - acc + resize(signed(OFFSET), ACC_W);

  process (clk)
    variable next_acc : signed(ACC_W downto 0);
  begin
    if rising_edge(clk) then
      if rst = '1' then
        acc <= (others => '0');
        ovf <= '0';
      else
        next_acc := resize(acc, ACC_W + 1) + resize(shift_right(diff, SHIFT), ACC_W + 1);
        ovf <= '0';
        if SATURATE and next_acc > resize(MAXV, ACC_W + 1) then
          acc <= MAXV;
          ovf <= '1';
        elsif SATURATE and next_acc < resize(MINV, ACC_W + 1) then
          acc <= MINV;
          ovf <= '1';
        else
          acc <= next_acc(ACC_W - 1 downto 0);
        end if;
      end if;
    end if;
  end process;

  y <= std_logic_vector(resize(shift_right(acc, SHIFT), DATA_W));
end architecture;
