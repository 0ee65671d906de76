library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- A signed multiply-accumulate stage: the product is sign-extended to the accumulator with
-- resize, the accumulator saturates at its bounds.
entity sacc is
  generic (
    IW : positive := 8;   -- operand bits
    AW : positive := 20   -- accumulator bits
  );
  port (
    clk   : in  std_logic;
    clr   : in  std_logic;
    en    : in  std_logic;
    a, b  : in  std_logic_vector(IW - 1 downto 0);
    acc   : out std_logic_vector(AW - 1 downto 0);
    sat   : out std_logic
  );
end entity;

architecture rtl of sacc is
  constant MAX_V : signed(AW - 1 downto 0) := '0' & (AW - 2 downto 0 => '1');
  constant MIN_V : signed(AW - 1 downto 0) := '1' & (AW - 2 downto 0 => '0');
  signal sum     : signed(AW - 1 downto 0) := (others => '0');
  signal hit     : std_logic := '0';
begin
  process (clk)
    variable prod : signed(2 * IW - 1 downto 0);
    variable next_sum : signed(AW downto 0);
  begin
    if rising_edge(clk) then
      if clr = '1' then
        sum <= (others => '0');
        hit <= '0';
      elsif en = '1' then
        prod := signed(a) * signed(b);
        next_sum := resize(sum, AW + 1) + resize(prod, AW + 1);
        if next_sum > resize(MAX_V, AW + 1) then
          sum <= MAX_V;
          hit <= '1';
        elsif next_sum < resize(MIN_V, AW + 1) then
          sum <= MIN_V;
          hit <= '1';
        else
          sum <= next_sum(AW - 1 downto 0);
          hit <= '0';
        end if;
      end if;
    end if;
  end process;

  acc <= std_logic_vector(sum);
  sat <= hit;
end architecture;
